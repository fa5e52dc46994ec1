"""The art of the arrangement puzzles, written out by
tools/art/make_arrangements.py: the shared parts and the symbol list, the
tile-swap pictures and the sum grid, the token graphs, the light path, the
sliding boards, and the dials, pointer and turntables."""

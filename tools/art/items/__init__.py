"""The item pictures and the symbols that show them, written out by
tools/art/make_items.py: outline helpers, picture pieces, one module per
family of drawings, the catalogue of items and the symbols."""

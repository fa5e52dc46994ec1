"""The rooms not built yet: each shows its place with a few of the place's
pieces, laid out in one of three ways so that neighbours differ. A built
room's record replaces all of this.

layout(n) -> ([room] overrides, furniture entries as a record writes them)
"""


def _attic(k):
    return [
        [{"kind": "dormer", "cx": 80, "cy": 250}, {"kind": "suitcase_stack", "cx": 400, "base": 600},
         {"kind": "bare_bulb", "cx": 400, "drop": 90}],
        [{"kind": "skylight", "cx": 90}, {"kind": "dress_form", "cx": 410, "base": 580},
         {"kind": "rocking_chair", "cx": 80, "base": 610}],
        [{"kind": "dormer", "cx": 400, "cy": 250}, {"kind": "beam_post", "cx": 80, "top": 120},
         {"kind": "rug", "cx": 260, "cy": 600, "rx": 130, "ry": 30, "base": "#7a4a3a", "trim": "#e0b060"}],
    ][k]


def _study(k):
    return [
        [{"kind": "arched_window", "cx": 80, "cy": 270, "sky": "dusk"}, {"kind": "globe", "cx": 410, "base": 600}],
        [{"kind": "bookcase", "x": 356, "top": 250, "w": 110, "h": 236}, {"kind": "armchair", "cx": 86, "base": 620},
         {"kind": "painting", "x": 30, "y": 170, "w": 90, "h": 70, "subject": "portrait"}],
        [{"kind": "arched_window", "cx": 400, "cy": 270, "sky": "dusk"}, {"kind": "desk", "cx": 80, "top": 500},
         {"kind": "desk_lamp", "cx": 60, "base": 500}],
    ][k]


def _nursery(k):
    return [
        [{"kind": "window", "cx": 80, "cy": 250, "w": 96, "h": 110, "sky": "day"},
         {"kind": "crib", "cx": 390, "base": 610}, {"kind": "star_mobile", "cx": 390, "drop": 60}],
        [{"kind": "rocking_horse", "cx": 90, "base": 610}, {"kind": "window", "cx": 400, "cy": 250, "w": 96, "h": 110},
         {"kind": "curtains", "cx": 400, "top": 180, "w": 130, "h": 150, "color": "#8ac6e8"}],
        [{"kind": "crib", "cx": 96, "base": 620}, {"kind": "shelf", "x": 350, "y": 260, "w": 110,
                                                   "books": ["#f2cf3a", "#5a8fd0", "#e46aa8"]}],
    ][k]


def _office(k):
    return [
        [{"kind": "blinds_window", "cx": 80, "cy": 260}, {"kind": "filing_cabinet", "cx": 410, "base": 590}],
        [{"kind": "water_cooler", "cx": 80, "base": 590}, {"kind": "wall_chart", "x": 350, "y": 200},
         {"kind": "filing_cabinet", "cx": 410, "base": 610, "drawers": 2}],
        [{"kind": "blinds_window", "cx": 400, "cy": 250}, {"kind": "desk", "cx": 90, "top": 500, "wood": "#8a96a0"}],
    ][k]


def _greenhouse(k):
    return [
        [{"kind": "potting_bench", "cx": 100, "base": 600}, {"kind": "palm", "cx": 410, "base": 610}],
        [{"kind": "hanging_basket", "cx": 90, "drop": 70}, {"kind": "palm", "cx": 70, "base": 620},
         {"kind": "watering_can", "cx": 410, "base": 600}],
        [{"kind": "potting_bench", "cx": 380, "base": 610}, {"kind": "hanging_basket", "cx": 400, "drop": 60}],
    ][k]


def _library(k):
    return [
        [{"kind": "bookcase", "x": 30, "top": 250, "w": 108, "h": 240, "wood": "#5a3722"},
         {"kind": "bookcase", "x": 342, "top": 250, "w": 108, "h": 240, "wood": "#5a3722"},
         {"kind": "library_ladder", "x": 350, "top": 240}],
        [{"kind": "arched_window", "cx": 80, "cy": 270, "sky": "night", "frame": "#8a6a4a"},
         {"kind": "reading_lamp", "cx": 400, "floor_y": 610}, {"kind": "armchair", "cx": 400, "base": 640, "cloth": "#3a5a3a"}],
        [{"kind": "bookcase", "x": 342, "top": 250, "w": 120, "h": 240, "wood": "#5a3722"},
         {"kind": "reading_lamp", "cx": 70, "floor_y": 600}],
    ][k]


def _observatory(k):
    return [
        [{"kind": "dome_slit", "cx": 240}, {"kind": "telescope", "cx": 90, "base": 620},
         {"kind": "star_chart", "x": 350, "y": 220}],
        [{"kind": "orrery", "cx": 400, "base": 610}, {"kind": "star_chart", "x": 30, "y": 200}],
        [{"kind": "dome_slit", "cx": 240, "w": 110}, {"kind": "telescope", "cx": 380, "base": 630}],
    ][k]


def _basement(k):
    return [
        [{"kind": "high_window", "cx": 90}, {"kind": "boiler", "cx": 400, "base": 610},
         {"kind": "bare_bulb", "cx": 90, "drop": 120}],
        [{"kind": "pipes", "x": 60}, {"kind": "jar_shelf", "x": 330, "y": 250},
         {"kind": "crate_stack", "x": 360, "base": 630}],
        [{"kind": "high_window", "cx": 390}, {"kind": "jar_shelf", "x": 20, "y": 300},
         {"kind": "bare_bulb", "cx": 380, "drop": 130}],
    ][k]


def _kitchen(k):
    return [
        [{"kind": "wall_cupboards", "x": 18, "y": 150}, {"kind": "stove", "cx": 80, "base": 600},
         {"kind": "window", "cx": 400, "cy": 240, "w": 96, "h": 100}],
        [{"kind": "pan_rail", "x": 340, "y": 160}, {"kind": "stove", "cx": 400, "base": 600},
         {"kind": "window", "cx": 80, "cy": 240, "w": 96, "h": 100},
         {"kind": "curtains", "cx": 80, "top": 170, "w": 130, "h": 110, "color": "#c8443a"}],
        [{"kind": "wall_cupboards", "x": 336, "y": 150, "w": 130}, {"kind": "pan_rail", "x": 10, "y": 200}],
    ][k]


def _laboratory(k):
    return [
        [{"kind": "lab_bench", "cx": 120, "base": 600}, {"kind": "fume_hood", "cx": 400, "base": 580}],
        [{"kind": "wall_chart", "x": 30, "y": 200, "ink": "#3a8a7a"}, {"kind": "lab_bench", "cx": 370, "base": 610}],
        [{"kind": "fume_hood", "cx": 80, "base": 590}, {"kind": "high_window", "cx": 400, "sky": "night"}],
    ][k]


BANDS = [_attic, _study, _nursery, _office, _greenhouse, _library, _observatory, _basement, _kitchen, _laboratory]


def layout(n):
    from places import PLACES
    b, k = (n - 1) // 10, n % 3
    p = PLACES[b]
    # The floor line and the side walls move a little from room to room.
    overrides = {"floor_y": min(560, max(470, p["floor_y"] + (n % 4 - 1) * 8)),
                 "corners": [max(0, p["corners"][0] + (n % 5 - 2) * 6), max(0, p["corners"][1] - (n % 5 - 2) * 6)]}
    return overrides, BANDS[b](k)

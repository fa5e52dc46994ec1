"""The symbols that show the items: each picture, its room object, the inventory slot,
the drag proxy and the contact sheet."""

from artkit import draw, inst, key, layer, rect, symbol, text, vgrad

from .picture import PARTS


kShadow = (2.5, 3.5)  # the picture's own soft shadow


def slot_face():
    face = rect(-40, -40, 80, 80, vgrad("#fbf3e4", "#e2d3b8", -40, 40), r=14, line="#7a6a50", lw=2)
    inner = rect(-32, -32, 64, 64, None, r=10, line="#00000018", lw=2)
    shade_ = dict(face, x=-38, y=-37, fill="#00000040")
    shade_.pop("stroke")
    return [shade_, face, inner]


def black(alpha):
    return {"tint": {"multiply": [0, 0, 0, 1]}, "alpha": alpha}


def item_symbols(pictures):
    out = []
    for name in sorted(PARTS):
        out.append(symbol("item_part_" + name, 1, [layer("art", key(1, PARTS[name].elements()))], actions={1: "stop"}))
    for n, pic in pictures.items():
        out.append(symbol("item_art_%d" % n, 1, [layer("art", key(1, pic.elements()))], actions={1: "stop"}))
        out.append(symbol("item_%d" % n, 1, [layer("art", key(1, [
            inst("item_art_%d" % n, None, kShadow[0], kShadow[1], **black(0.3)),
            inst("item_art_%d" % n)]))], actions={1: "stop"}))
        # Put down in a room: a small turn, different from item to item, over a pad
        # that keeps even a thin picture easy to tap.
        tilt = (n * 37) % 17 - 8
        out.append(symbol("item_ob_%d" % n, 1, [layer("art", key(1, [
            draw([rect(-30, -30, 60, 60)]),
            inst("item_%d" % n, None, 0, 0, rotation=tilt)]))], actions={1: "stop"}))
    return out


def slot_symbol():
    """Frames 1..127 show item N over the face; "end" (128) is the empty face."""
    items = [key(n, [inst("item_%d" % n, "pic")]) for n in range(1, 128)] + [key(128, [])]
    return symbol("inv_slot", 128, [layer("back", key(1, [draw(slot_face())])), layer("item", *items)],
                  labels={128: "end"}, actions={n: "stop" for n in range(1, 129)})


def drag_symbol():
    """Frame N carries item N, a size up and lifted off the slot by a wider shadow."""
    keys = [key(n, [inst("item_%d" % n, None, 6, 10, scaleX=1.15, scaleY=1.15, **black(0.22)),
                    inst("item_%d" % n, "pic", 0, 0, scaleX=1.15, scaleY=1.15)]) for n in range(1, 128)]
    return symbol("tweenMc", 127, [layer("item", *keys)], actions={n: "stop" for n in range(1, 128)})


def sheet_symbol():
    """Nine columns of fifteen cards, each a slot face in small with a numbered badge."""
    cols, cw, ch, top = 9, 480 / 9, 52, 20
    cards = [rect(0, 0, 480, 800, vgrad("#2b3a67", "#141a30", 0, 800)),
             text("Latchkey items 1 - 127", 0, 0, 480, top, 12, "#c8d0f0", True)]
    items, badges = [], []
    for n in range(1, 128):
        row, col = divmod(n - 1, cols)
        x, y = col * cw + cw / 2, top + row * ch + ch / 2
        cards.append(rect(round(x - cw / 2 + 2, 2), y - ch / 2 + 2, round(cw - 4, 2), ch - 4,
                          vgrad("#fbf3e4", "#e2d3b8", y - ch / 2, y + ch / 2), r=7, line="#7a6a50", lw=1))
        items.append(inst("item_%d" % n, "i%d" % n, round(x + 3, 2), y + 3, scaleX=0.64, scaleY=0.64))
        w = 8 + 6 * len(str(n))
        badges += [rect(round(x - cw / 2 + 1, 2), y - ch / 2 + 1, w, 12, "#2b3a67d0", r=5),
                   text(str(n), round(x - cw / 2 + 1, 2), y - ch / 2 + 1, w, 12, 9, "#ffffff", True)]
    return symbol("items_sheet", 1, [layer("cards", key(1, [draw(cards)])), layer("items", key(1, items)),
                                     layer("numbers", key(1, [draw(badges)]))], actions={1: "stop"})

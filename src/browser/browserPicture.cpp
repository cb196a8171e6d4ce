/*
 * Flattens what a browser frame draws, plus the help flag, into one string of bytes, so that two
 * pictures can be compared without drawing either. Fields that only steer the visit, such as
 * outcome and chosenPath, stay out, since they change no pixel.
 */
#include "browser/browserPicture.h"

#include "window/redrawGate.h"

std::string browserPicture(const browserFrame& frame, bool helpShown) {
    pictureKey key;
    key << static_cast<int>(helpShown) << frame.rowOrigin << frame.shownPack << static_cast<int>(frame.columnShown)
        << frame.listAlpha;
    for (const packPlace& p : frame.packs) key << p.coverX << p.labelX;
    for (const levelLineLook& l : frame.lines)
        key << l.y << static_cast<int>(l.dimGrey) << static_cast<int>(l.marked) << l.markX << l.markY
            << static_cast<int>(l.markGrey) << static_cast<int>(l.grey) << static_cast<int>(l.progress);
    // A new field that draw reads has to join the key.
    key << static_cast<int>(frame.leftArrowGrey) << static_cast<int>(frame.rightArrowGrey)
        << static_cast<int>(frame.loadSnapshot) << frame.snapshotPath << frame.snapshotX << frame.snapshotY
        << static_cast<int>(frame.snapshotAlpha) << static_cast<int>(frame.snapshotShown)
        << static_cast<int>(frame.progressShown) << frame.packProgress << frame.hoveredProgress
        << static_cast<int>(frame.progressAlpha);
    return key.bytes();
}

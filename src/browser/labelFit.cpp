#include "browser/labelFit.h"

unsigned fittedLabelSize(const std::function<float(unsigned)>& widthAt) {
    unsigned size = 32;
    // Size 0 stops the search whatever a font reports, so a strange font cannot hang the browser.
    while (size > 0 && widthAt(size) > 150) --size;
    return size;
}

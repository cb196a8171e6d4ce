#pragma once

#include <functional>

// The largest character size from 32 down whose label width is 150 or less; widthAt measures
// the label at a given size.
unsigned fittedLabelSize(const std::function<float(unsigned)>& widthAt);

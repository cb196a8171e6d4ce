#pragma once

#include "browser/browserFrame.h"
#include "cards/helpCardView.h"
#include "catalogue/playStatistics.h"

#include <string>
#include <vector>

// The statistics card, S in the browser: the levels solved and solved at par, in all and per pack,
// from the browser's columns (the player's files as the visit read them), then what the player did
// over every run (playStatistics). `today` ("YYYY-MM-DD") ends the run of daily puzzles.
helpSheet statisticsSheet(const levelColumns& columns, const std::vector<std::string>& packNames,
                          const playTally& tally, const std::string& today);

// "45 s", "12 min", "3 h 05 min": a time in levels, as the card says it.
std::string playedTime(long long seconds);

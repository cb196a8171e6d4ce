#pragma once

// The game's version, as --version prints it. The packaging reads it from this line too (the
// package version, the AppStream release and the changelog must agree with it).
constexpr const char* gameVersion = "1.0.0";

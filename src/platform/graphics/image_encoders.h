// Encoders of an indexed image: a sixel stream (libsixel, the 16 palette
// colours given explicitly so that nothing is quantised), a PNG file
// (libpng, a 16-entry palette), and the kitty graphics protocol's
// sequences, which carry the PNG.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/graphics/indexed_image.h"
#include "platform/graphics/palette.h"

namespace clinavex::platform {

// The DCS ... ST sixel image, its colour numbers shown in `palette`;
// empty if libsixel fails.
std::string EncodeSixel(const IndexedImage& image, const Palette& palette = kStandardPalette);

// The PNG file's bytes, with `palette`; empty if libpng fails.
std::string EncodePng(const IndexedImage& image, const Palette& palette = kStandardPalette);

// The image of a PNG file as EncodePng writes it (a 16-colour palette, 4
// bits a pixel, no row filter, not interlaced); nullopt for any other file.
// For the program's own prepared PNGs, read back to draw on a copy of them:
// the chunks' check sums are not verified, the file being constant data of
// the program rather than something read from outside.
std::optional<IndexedImage> DecodePalettePng(std::string_view png);

// Replaces the file at `path` with `bytes`, all or nothing: on failure the
// file is as it was and `error` holds the reason. `owner_only`: the file
// is left readable by its owner alone (mode 0600) whatever it was before,
// for a file that holds a patient's name.
bool ReplaceFile(const std::string& path, std::string_view bytes, std::string& error,
                 bool owner_only = false);

// Writes the PNG of `image` to `path` through ReplaceFile. On failure
// returns false with the reason in `error`.
bool WritePngFile(const std::string& path, const IndexedImage& image, std::string& error);

// Kitty graphics: transmits and shows `png` as image `id`, scaled to
// `columns` x `rows` cells from the cursor, which stays where it is; the
// terminal is asked not to answer.
std::string KittyShowSequence(std::string_view png, unsigned id, int columns, int rows);
// Deletes image `id` and frees its data.
std::string KittyDeleteSequence(unsigned id);

// Standard base64 with padding.
std::string Base64(std::string_view bytes);

}  // namespace clinavex::platform

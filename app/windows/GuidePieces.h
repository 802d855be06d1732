#pragma once

#include <span>

namespace nubi {

// One piece of Help → Getting Started, after the Markdown that stands before it.
struct GuidePiece {
    const char* before;   // Markdown shown as it stands: code blocks, marks, "## ", "| "
    const char* source;   // a heading, paragraph, list item or table cell, its lines joined by
                          // spaces as it is translated; nullptr in the last row
    const char* english;  // the piece with the README's line breaks; nullptr when it has none
};

// The guide as the README's help blocks have it; the build makes it from the
// README (cmake/HelpFromReadme.cmake).
std::span<const GuidePiece> GuidePieces();

}  // namespace nubi

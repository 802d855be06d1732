#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text that the window shows translated: scene/ has no Qt, so the
// marker only lets Qt's lupdate find the text under `context`; the window
// looks it up with QCoreApplication::translate(context, text).
#define NUBI_TRANSLATE_NOOP(context, text) text

namespace nubi {

// The window's lookup of a text marked under one context ("nubi::Scene" for
// scene/'s texts, "nubi::Device" for device/'s), in UTF-8; nullptr keeps the
// English text (the command-line tool, the files).
using SceneTranslator = std::string (*)(const char* text);

inline std::string Translated(SceneTranslator words, const char* text) { return words ? words(text) : text; }

// `pattern` with %1 .. %9 replaced by `arguments`, so that a translation can
// put the parts in its own order.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string> arguments);

}  // namespace nubi

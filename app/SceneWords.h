#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace nubi {

// The window's words for texts that scene/ keeps in English (marked with
// NUBI_TRANSLATE_NOOP under "nubi::Scene"): the panels' captions and list
// items, the display modes, the control-list entries and the captions'
// prefixes. A text without a translation keeps its 8-bit form.
QString SceneWord(std::string_view text);

// The same as a SceneTranslator for scene/'s sentences (UTF-8).
std::string SceneWordUtf8(const char* text);

// Control-list entry `entry` ("Common", "Knob-1", ...) in the user's language.
QString EntryWord(int entry);

// A caption of the device picture ("CC#\r74", "Momentary"): each of its lines translated.
QString CaptionWords(std::string_view caption);

}  // namespace nubi

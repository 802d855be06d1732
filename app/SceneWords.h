#pragma once

#include <QString>

namespace nubi {
class FileError;
}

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

// The window's lookup of device/'s texts (marked under "nubi::Device") as a
// SceneTranslator, and one such text as the window shows it.
std::string DeviceWordUtf8(const char* text);
QString DeviceWord(const char* text);

// A file error's reason ("File not found"), the reason as a sentence, and
// its whole message (the sentence and the path on a line of its own) in the
// user's language; the exception itself keeps English for the files and nubi.
QString FileErrorReason(const FileError& error);
QString FileErrorSentence(const FileError& error);
QString FileErrorWords(const FileError& error);
// The same message for a reason that is no FileError's (a path in UTF-8).
QString FileMessageWords(const QString& reason, const QString& path);

}  // namespace nubi

#pragma once

// Marks a text that the window shows translated: scene/ has no Qt, so the
// marker only lets Qt's lupdate find the text under `context`; the window
// looks it up with QCoreApplication::translate(context, text).
#define NUBI_TRANSLATE_NOOP(context, text) text

#pragma once

#include "scene/NoteNames.h"

#include <QString>

#include <cstdint>

namespace nubi {

// What the pad number entry shows and reads back: a controller number, or
// for a Note pad the note's name from NotePara.ini.
class PadNumberText {
public:
    explicit PadNumberText(const NoteNames& notes) : notes_(notes) {}

    // Note name of `number`, or its decimal text when NotePara.ini has no line for it.
    QString NoteText(std::int32_t number) const;
    // The note number the entry's trimmed text stands for.
    std::int32_t NoteNumberOf(const QString& text) const;
    // The text the entry shows after stepping `text` by `step`.
    QString Step(const QString& text, int assignType, int step) const;

private:
    const NoteNames& notes_;
};

}  // namespace nubi

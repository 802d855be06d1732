#pragma once

#include "app/Prompts.h"
#include "scene/DefaultParams.h"
#include "scene/LineList.h"
#include "scene/SceneRecord.h"

#include <QDateTime>
#include <QString>

#include <functional>

class QWidget;

namespace nubi {

// The File menu: New, Open, Save, Save as, and the save question that Quit,
// closing the window and Read Scene Data ask. File errors are nubi::FileError
// and end the command; the window's error report shows them.
class FileCommands {
public:
    struct Hooks {
        // Brings the property panel up to date (ControlListClick).
        std::function<void()> refresh;
        // Told the full path of each file read or written, for Open Recent.
        std::function<void(const QString&)> fileUsed = [](const QString&) {};
        // Told after Open how many values of the file lie outside their ranges, when any do.
        std::function<void(int count)> suspect = [](int) {};
    };

    FileCommands(SceneDocument& document, const DefaultParams& defaults, Prompts& prompts, QWidget* parent,
                 Hooks hooks);

    // The file Save writes to; empty when there is none. A bare name is
    // resolved against the working directory.
    QString CurrentFileName;

    // The two dialogs' settings; each keeps its file name from one use to the next.
    Prompts::FileDialog OpenDialog1;
    Prompts::FileDialog SaveDialog1;

    // How many stored values of the file last opened lie outside their
    // editors' ranges: a file of that many is likely no scene file at all.
    // Send asks once more while it is not 0; New and a completed Read clear it.
    int SuspectValues = 0;

    // Local time, for the name Save as proposes.
    std::function<QDateTime()> Clock = &QDateTime::currentDateTime;

    void New1Click();
    void Open1Click();
    // What Open does once its dialog has named `fileName`; a relative name is
    // taken from the working directory. Used for a dropped file, a recent
    // file and a file given at start.
    void OpenFile(const QString& fileName);
    void Save1Click();
    // True when the bank was written.
    bool Saveas1Click();

    // With unsaved changes, asks "Do you want to save changes?". True to go
    // on: after No, or after Yes once Save as has written the file. False
    // after Cancel or when Save as did not save.
    bool OfferToSave();

    // "scene" + yymmddhhnn + ".nubi" for the given local time.
    static QString PresetName(const QDateTime& time);

private:
    void Write(const QString& fileName);
    void SetCurrentFileName(const QString& fileName);

    SceneDocument& document_;
    const DefaultParams& defaults_;
    Prompts& prompts_;
    QWidget* parent_;
    Hooks hooks_;
};

// The window's title: the name of the file Save writes to, or "Untitled", the
// place of the modified mark, and the program's name.
void ShowFileInTitle(QWidget* window, const QString& fileName);

// The dialogs' filter: one entry, "*.nubi Pavox nubi File" for "*.nubi".
inline constexpr char SceneFileFilter[] = QT_TRANSLATE_NOOP("nubi::FileCommands", "*.nubi Pavox nubi File (*.nubi)");

}  // namespace nubi

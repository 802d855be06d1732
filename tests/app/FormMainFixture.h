#pragma once

// A started main window in a temporary working directory that holds small
// start-up files of the test's own.

#include "app/FormMainUi.h"
#include "app/TFormMain.h"
#include "app/widgets/DropDownList.h"
#include "app/widgets/OverlayCaption.h"
#include "tests/app/FormMainProbe.h"
#include "tests/app/ScriptedPrompts.h"
#include "tests/app/TemporarySettings.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <filesystem>
#include <memory>
#include <optional>

namespace nubi::testing {

// The window's widgets as FormMainUi makes and places them, without the
// editor behind them: for what the widgets are and where they stand.
struct BareWindow {
    BareWindow() { ui.SetupUi(&window); }
    QMainWindow window;
    FormMainUi ui;
};

// Note names as the shipped file has them ("C-1" for note 0, "C4" for 60),
// `count` lines; note 61 is written in lower case, as "c#4".
inline QByteArray NoteFile(int count = 128) {
    static const char* const letters[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    QByteArray text;
    for (int n = 0; n < count; ++n) {
        QByteArray name = QByteArray(letters[n % 12]) + QByteArray::number(n / 12 - 1);
        if (n == 61) name = name.toLower();
        text += name + "\r\n";
    }
    return text;
}

// Defaults with a different value for every control where that matters.
inline QByteArray DefaultsFile() {
    QByteArray text =
        "SceneName1=first\n"
        "SceneName2=Second\n"
        "SceneName3=third scene name\n"
        "SceneName4=\n"
        "SceneMIDICh=3\n"
        "PianoKeyCh=16\n"
        "BendSpeed=3\n"
        "KeyTrans=15\n"
        "KeyVelocityCurve=3\n"
        "KeyConstVelocity=90\n"
        "PadVelocityCurve=1\n"
        "PadConstVelocity=80\n"
        "MIDICh=16\n"
        "KonbEnable=1\n"
        "KonbURValue=120\n"
        "KonbLLValue=5\n"
        "SliderEnable=1\n"
        "SliderURValue=110\n"
        "SliderLLValue=10\n"
        "PadAssignType=1\n"
        "PadONValue=100\n"
        "PadOFFValue=2\n"
        "PadBehavior=1\n"
        "PadMIDICh=9\n"
        "PadCR=10\n"
        "PadCG=20\n"
        "PadCB=30\n"
        "KeyAssignType=1\n"
        "KeyONValue=127\n"
        "KeyOFFValue=0\n"
        "KeyBehavior=0\n";
    for (int k = 1; k <= 4; ++k) {
        text += "KonbCCNumber" + QByteArray::number(k) + "=" + QByteArray::number(20 + k) + "\n";
        text += "SliderCCNumber" + QByteArray::number(k) + "=" + QByteArray::number(30 + k) + "\n";
    }
    for (int p = 1; p <= 8; ++p)
        text += "PadCCNumber" + QByteArray::number(p) + "=" + QByteArray::number(40 + p) + "\n";
    for (int n = 1; n <= 25; ++n)
        text += "KeyCCNumber" + QByteArray::number(n) + "=" + QByteArray::number(59 + n) + "\n";
    return text;
}

// A window's options with scripted prompts, `midi` and one data folder.
inline FormMainOptions ScriptedOptions(ScriptedPrompts& prompts, MidiSystem* midi, std::filesystem::path dataFolder) {
    FormMainOptions options;
    options.prompts = &prompts;
    options.dataFolders = {std::move(dataFolder)};
    options.midi = midi;
    return options;
}

// Shows the window; whether it came on screen.
inline bool Shown(TFormMain& window) {
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

struct StartFiles {
    std::optional<QByteArray> defaults = DefaultsFile();  // nullopt: no DefPara.ini
    std::optional<QByteArray> notes = NoteFile();         // nullopt: no NotePara.ini
    bool inDataFolder = false;               // the files lie in a data folder, not in the working directory
    std::vector<Prompts::Answer> answers{};  // for the messages of the start-up
    MidiSystem* midi = nullptr;              // nullptr: no MIDI ports
    bool keepSettings = false;               // true: start with the settings the test wrote, not empty ones
};

// Created and shown, as the program starts it.
class StartedWindow {
public:
    explicit StartedWindow(const StartFiles& files = {}) {
        if (!files.keepSettings) UseTemporarySettings();
        QVERIFY(folder.isValid());
        QVERIFY(QDir::setCurrent(folder.path()));
        const QDir data(folder.path());
        QVERIFY(data.mkpath(QStringLiteral("data")));
        const QString place = files.inDataFolder ? folder.filePath(QStringLiteral("data")) : folder.path();
        if (files.defaults) Write(place + QStringLiteral("/DefPara.ini"), *files.defaults);
        if (files.notes) Write(place + QStringLiteral("/NotePara.ini"), *files.notes);
        for (Prompts::Answer answer : files.answers) prompts.answers << answer;

        form = std::make_unique<TFormMain>(
            ScriptedOptions(prompts, files.midi, folder.filePath(QStringLiteral("data")).toStdString()));
        form->show();
    }

    TFormMain& operator*() { return *form; }
    TFormMain* operator->() { return form.get(); }

    SceneRecord& Record() { return form->Document().Current(); }

    // The user's selection of an entry in the control list.
    void Select(int entry) { Ui(*form).ControlList->setCurrentRow(entry); }

    OverlayCaption* Caption(const QString& name) { return form->findChild<OverlayCaption*>(name); }

    QTemporaryDir folder;
    ScriptedPrompts prompts;
    std::unique_ptr<TFormMain> form;

private:
    static void Write(const QString& path, const QByteArray& content) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }
};

// The user's pick of an item: the list shows it and reports the pick.
inline void Pick(DropDownList* list, int index) {
    list->SetIndex(index);
    emit list->activated(index);
}

}  // namespace nubi::testing

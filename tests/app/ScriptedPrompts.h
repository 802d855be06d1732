#pragma once

#include "app/Prompts.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QtTest/QTest>

namespace nubi {

// Answers the editor's questions from a script and records what was asked.
// A question with no scripted answer fails the running test.
class ScriptedPrompts final : public Prompts {
public:
    struct Asked {
        Kind kind;
        QString caption;
        QString text;
        Buttons buttons;
        QString informative;
    };
    struct FileAsked {
        bool save;
        FileDialog dialog;
    };

    QList<Answer> answers;       // for Message, in order
    QList<QString> fileAnswers;  // for OpenFile/SaveFile, in order; "" = cancel
    QList<int> choices;          // for Choose, in order; -1 = cancel
    QList<QColor> colours;       // for ChooseColour, in order; an invalid colour = cancel
    QList<QColor> coloursAsked;  // the colours ChooseColour started at
    QList<Asked> asked;
    QList<QString> choicesAsked;  // the labels of Choose
    QList<FileAsked> filesAsked;

    Answer Message(QWidget*, Kind kind, const QString& caption, const QString& text, Buttons buttons,
                   const QString& informative = {}) override {
        asked.append({kind, caption, text, buttons, informative});
        if (answers.isEmpty()) {
            QTest::qFail(qPrintable("unscripted message: " + text), __FILE__, __LINE__);
            return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
        }
        return answers.takeFirst();
    }

    QString OpenFile(QWidget*, const FileDialog& dialog) override { return File(false, dialog); }
    QString SaveFile(QWidget*, const FileDialog& dialog) override { return File(true, dialog); }

    int Choose(QWidget*, const QString&, const QString& label, const QStringList&, int) override {
        choicesAsked.append(label);
        if (choices.isEmpty()) {
            QTest::qFail(qPrintable("unscripted choice: " + label), __FILE__, __LINE__);
            return -1;
        }
        return choices.takeFirst();
    }

    QList<int> picks;                 // for Ask, in order: the button's position; -1 = closed
    QList<QStringList> buttonsAsked;  // the buttons of each Ask

    int Ask(QWidget*, Kind kind, const QString& caption, const QString& text, const QString& informative,
            const QStringList& buttons) override {
        asked.append({kind, caption, text, Buttons::Ok, informative});
        buttonsAsked.append(buttons);
        if (picks.isEmpty()) {
            QTest::qFail(qPrintable("unscripted question: " + text), __FILE__, __LINE__);
            return -1;
        }
        return picks.takeFirst();
    }

    QList<QString> foldersAnswers;  // for ChooseFolder, in order; "" = cancel

    QString ChooseFolder(QWidget*, const QString&, const QString&) override {
        if (foldersAnswers.isEmpty()) {
            QTest::qFail("unscripted folder dialog", __FILE__, __LINE__);
            return {};
        }
        return foldersAnswers.takeFirst();
    }

    QColor ChooseColour(QWidget*, const QString&, const QColor& current) override {
        coloursAsked.append(current);
        if (colours.isEmpty()) {
            QTest::qFail("unscripted colour dialog", __FILE__, __LINE__);
            return {};
        }
        return colours.takeFirst();
    }

    QStringList Texts() const {
        QStringList texts;
        for (const auto& a : asked) texts << a.text;
        return texts;
    }

private:
    QString File(bool save, const FileDialog& dialog) {
        filesAsked.append({save, dialog});
        if (fileAnswers.isEmpty()) {
            QTest::qFail("unscripted file dialog", __FILE__, __LINE__);
            return {};
        }
        return fileAnswers.takeFirst();
    }
};

}  // namespace nubi

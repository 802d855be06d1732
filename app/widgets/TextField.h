#pragma once

// Reports every change of its text, typed or set, and nothing when the text
// it already shows is set again: the change rule the window relies on.

#include <QLineEdit>
#include <QValidator>

class QContextMenuEvent;
class QKeyEvent;

namespace nubi {

// The text with the letters a..z made upper case; every other character kept.
QString UpperCaseLetters(QString text);

// Free text; typed and pasted letters a..z become upper case. A text set by
// the program is shown as given, whatever rule typing keeps to.
class TextField : public QLineEdit {
    Q_OBJECT
public:
    explicit TextField(QWidget* parent = nullptr);

    void SetText(const QString& text);
    QString Text() const;

    // Typing and pasting keep to `rule` (nullptr: free text). The field does
    // not own it.
    void SetInputRule(const QValidator* rule);
    // Only printable ASCII may be typed or pasted, the characters the device
    // can show. Others that the program put there stay until deleted.
    void SetPrintableAsciiOnly();

signals:
    void Changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void PasteUpperCase();
    void TextChanged(const QString& text);

    class PrintableAscii;

    QString shown_;
    PrintableAscii* printable_ = nullptr;
};

}  // namespace nubi

#pragma once

#include <QDialog>

class QLabel;

namespace nubi {

// The borderless About window. A click anywhere in it closes it, apart from
// the (hidden) link, which opens its address; so do Escape, Enter and Space.
class TFormAbout : public QDialog {
    Q_OBJECT

public:
    explicit TFormAbout(QWidget* mainWindow);

    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label3;
    QLabel* Label2;
    QLabel* Label5;

    void FormClick();
    void Label5Click();

    // "Version <the project's version> for <the running platform>".
    static QString VersionLine();

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* mainWindow_;
};

// Help > About: a new window each time, shown modally over `mainWindow` and
// destroyed when it closes.
void ShowAbout(QWidget* mainWindow);

}  // namespace nubi

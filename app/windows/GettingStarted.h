#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <span>

class QAction;
class QTextBrowser;

namespace nubi {

// Help → Getting Started: the user's sections of the README, shipped with the
// program in each of its languages, and a list of the keyboard shortcuts as the
// menus have them now.
class GettingStarted : public QWidget {
    Q_OBJECT

public:
    GettingStarted(const QList<QAction*>& menuActions, QWidget* parent = nullptr);

    QTextBrowser* Text() const { return text_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTextBrowser* text_;
};

struct GuidePiece;

// The guide in Markdown, in the language installed: the shipped text, then
// the shortcut table of `menuActions`.
QString GettingStartedText(const QList<QAction*>& menuActions);

// `pieces` in Markdown, each piece translated; one without a translation as
// the README has it.
QString GuideText(std::span<const GuidePiece> pieces);

}  // namespace nubi

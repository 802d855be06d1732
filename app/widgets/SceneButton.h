#pragma once

#include <QToolButton>

namespace nubi {

// A flat scene button. Clicking the button that is already down keeps it down
// and still emits clicked(); the window groups the four exclusively.
class SceneButton : public QToolButton {
    Q_OBJECT
public:
    explicit SceneButton(QWidget* parent = nullptr);

    // A dashed outline: the scene holds settings that differ from the compared scenes.
    void SetDiffers(bool differs);
    bool Differs() const { return differs_; }
    // The caption as drawn: the scene name, shortened with "…" where it does not fit.
    QString ShownText() const;

protected:
    bool event(QEvent* event) override;
    void nextCheckState() override;
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int TextMargin = 4;
    QFont Face() const;
    bool differs_ = false;
};

}  // namespace nubi

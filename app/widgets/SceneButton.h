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

protected:
    void nextCheckState() override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool differs_ = false;
};

}  // namespace nubi

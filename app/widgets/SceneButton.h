#pragma once

#include <QToolButton>

namespace nubi {

// A flat scene button. Clicking the button that is already down keeps it down
// and still emits clicked(); the window groups the four exclusively.
class SceneButton : public QToolButton {
    Q_OBJECT
public:
    explicit SceneButton(QWidget* parent = nullptr);

protected:
    void nextCheckState() override;
};

}  // namespace nubi

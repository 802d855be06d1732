#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

class QMouseEvent;
class QPaintEvent;

namespace nubi {

// The small up/down button beside the pad number entry. Its two halves meet
// on the diagonal from the lower-left to the upper-right corner; a press above
// that line is the top half. Holding a half repeats its click.
class SpinButton : public QWidget {
    Q_OBJECT
public:
    enum class Half { None, Top, Bottom };

    static constexpr int Width = 21;
    static constexpr int Height = 23;
    static constexpr int FirstRepeatDelay = 400;  // ms
    static constexpr int RepeatInterval = 100;    // ms

    explicit SpinButton(QWidget* parent = nullptr);

    // The widget that takes the keyboard focus when the button is pressed.
    void SetBuddy(QWidget* buddy);

    // The half under `point` (widget coordinates); None outside the button.
    Half HalfAt(QPointF point) const;
    // The half held down, None while the button is up.
    Half PressedHalf() const { return pressed_; }

    const QTimer& RepeatTimer() const { return repeat_; }

    QSize sizeHint() const override { return {Width, Height}; }

signals:
    void TopClick();
    void BottomClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void RepeatTick();
    void Fire(Half half);
    void Release();

    QPointer<QWidget> buddy_;
    QTimer repeat_;
    Half pressed_ = Half::None;
    bool pointerInside_ = false;
};

}  // namespace nubi

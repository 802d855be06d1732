/*
 * A small button split along its diagonal, which emits a click for the half pressed and repeats it
 * while that half is held. A left press records the half in pressed_, starts the timer and fires
 * once; RepeatTick then fires at each timeout as long as the pointer is over that half. Letting
 * go, being disabled and being hidden all end in Release, which stops the timer and clears the
 * state.
 */
#include "app/widgets/SpinButton.h"

#include <qdrawutil.h>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

namespace nubi {
namespace {

void DrawArrow(QPainter& painter, QPoint centre, bool up) {
    const int tip = up ? -2 : 2;
    const int base = up ? 1 : -1;
    const QPolygon arrow{QPoint(centre.x() - 3, centre.y() + base), QPoint(centre.x() + 3, centre.y() + base),
                         QPoint(centre.x(), centre.y() + tip)};
    painter.drawPolygon(arrow);
}

}  // namespace

SpinButton::SpinButton(QWidget* parent) : QWidget(parent), repeat_(this) {
    setFixedSize(Width, Height);
    setFocusPolicy(Qt::NoFocus);
    connect(&repeat_, &QTimer::timeout, this, &SpinButton::RepeatTick);
}

void SpinButton::SetBuddy(QWidget* buddy) { buddy_ = buddy; }

// Compares without dividing: at 21 by 23 the limit is 483, so (10, 11) gives 230 + 231 = 461 and
// is Top, while (11, 12) gives 253 + 252 = 505 and is Bottom. A point on the diagonal itself
// counts as Bottom.
SpinButton::Half SpinButton::HalfAt(QPointF point) const {
    const double w = width();
    const double h = height();
    if (point.x() < 0 || point.y() < 0 || point.x() >= w || point.y() >= h) return Half::None;
    // The diagonal runs from (0, h) to (w, 0); the top half lies strictly above it.
    return point.x() * h + point.y() * w < w * h ? Half::Top : Half::Bottom;
}

void SpinButton::RepeatTick() {
    if (pressed_ == Half::None) {
        repeat_.stop();
        return;
    }
    // The first timeout comes after the longer delay and shortens the interval for the rest of the
    // hold; the next press starts with the long delay again.
    if (repeat_.interval() != RepeatInterval) repeat_.setInterval(RepeatInterval);
    // Off the held half the timer keeps running without clicks, so they resume when the pointer
    // comes back.
    if (pointerInside_) Fire(pressed_);
}

void SpinButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    // The button never takes the focus itself. buddy_ is a QPointer and turns null if the buddy is
    // destroyed.
    if (buddy_ && buddy_->isEnabled() && buddy_->focusPolicy() != Qt::NoFocus) buddy_->setFocus(Qt::MouseFocusReason);
    if (pressed_ != Half::None) return;
    const Half half = HalfAt(event->position());
    if (half == Half::None) return;
    pressed_ = half;
    pointerInside_ = true;
    update();
    // Started before the click: a handler that disables the button stops it again.
    repeat_.start(FirstRepeatDelay);
    Fire(half);
}

void SpinButton::mouseMoveEvent(QMouseEvent* event) {
    if (pressed_ == Half::None) return;
    const bool inside = HalfAt(event->position()) == pressed_;
    if (inside != pointerInside_) {
        pointerInside_ = inside;
        update();
    }
}

void SpinButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    Release();
}

void SpinButton::changeEvent(QEvent* event) {
    // A disabled widget gets no mouse release, so a held half has to be let go here.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) Release();
    QWidget::changeEvent(event);
}

void SpinButton::hideEvent(QHideEvent* event) {
    Release();
    QWidget::hideEvent(event);
}

void SpinButton::Fire(Half half) {
    if (half == Half::Top)
        emit TopClick();
    else if (half == Half::Bottom)
        emit BottomClick();
}

void SpinButton::Release() {
    repeat_.stop();
    if (pressed_ == Half::None) return;
    pressed_ = Half::None;
    pointerInside_ = false;
    update();
}

void SpinButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colours = palette();
    const int w = width();
    const int h = height();

    painter.fillRect(rect(), colours.button());
    if (pressed_ != Half::None && pointerInside_) {
        const QPolygon half = pressed_ == Half::Top ? QPolygon{QPoint(0, 0), QPoint(w, 0), QPoint(0, h)}
                                                    : QPolygon{QPoint(w, 0), QPoint(w, h), QPoint(0, h)};
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours.mid());
        painter.drawPolygon(half);
    }
    qDrawShadePanel(&painter, rect(), colours, false, 1);
    painter.setPen(colours.color(QPalette::Dark));
    painter.drawLine(1, h - 2, w - 2, 1);

    const QColor arrow = colours.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    painter.setPen(Qt::NoPen);
    painter.setBrush(arrow);
    // At 21 by 23 the arrows are centred on (7, 7) and (15, 16), one on each side of the diagonal.
    DrawArrow(painter, QPoint(w / 3, h / 3), true);
    DrawArrow(painter, QPoint(2 * w / 3 + 1, 2 * h / 3 + 1), false);
}

}  // namespace nubi

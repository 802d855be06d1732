#pragma once

// The editor's own widgets. They keep the change rule the window relies on
// whatever Qt reports: drop-down lists report only the user's picks, number and
// text fields report every change of their text, typed or set, and nothing
// when the text they already show is set again.

#include <QAbstractSpinBox>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

class QContextMenuEvent;
class QFocusEvent;
class QKeyEvent;
class QMouseEvent;
class QPaintEvent;

namespace nubi {

// The text with the letters a..z made upper case; every other character kept.
QString UpperCaseLetters(QString text);

// Fixed items, no typing.
class DropDownList : public QComboBox {
    Q_OBJECT
public:
    static constexpr int ItemHeight = 16;

    explicit DropDownList(QWidget* parent = nullptr);

    // An index outside the items leaves no item selected. Never emits Picked.
    void SetIndex(int i);
    // -1 while no item is selected.
    int Index() const;
    // Empty outside the items.
    QString ItemText(int i) const;

signals:
    // The user picked an item (also the one already shown).
    void Picked();
};

// An integer field with up and down arrows. The text may hold anything the
// user types; only the program's values and the steps are clamped, and typed
// text when the field loses the focus.
class NumberField : public QAbstractSpinBox {
    Q_OBJECT
public:
    NumberField(int minimum, int maximum, QWidget* parent = nullptr);

    // The text read as an integer, not clamped; a text that is not an integer reads as Minimum().
    int Value() const;
    // Clamps `v` to the range and shows it.
    void SetValue(int v);
    QString Text() const;
    // Shows `text` as it stands, without clamping.
    void SetText(const QString& text);
    int Minimum() const { return minimum_; }
    int Maximum() const { return maximum_; }

    void stepBy(int steps) override;

signals:
    void Changed();

protected:
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void TextChanged(const QString& text);

    int minimum_;
    int maximum_;
    QString shown_;
};

// Free text; typed and pasted letters a..z become upper case. A text set by
// the program is shown as given.
class TextField : public QLineEdit {
    Q_OBJECT
public:
    explicit TextField(QWidget* parent = nullptr);

    void SetText(const QString& text);
    QString Text() const;

signals:
    void Changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void PasteUpperCase();
    void TextChanged(const QString& text);

    QString shown_;
};

// A caption laid over the device picture: centred, word-wrapped, a carriage
// return starts a new line; transparent until highlighted.
class OverlayCaption : public QLabel {
    Q_OBJECT
public:
    static QColor HighlightColour() { return {0, 128, 255}; }

    explicit OverlayCaption(QWidget* parent = nullptr);

    // Does nothing, not even a repaint, when given the caption already shown.
    void SetCaption(const QString& caption);
    // The caption as given, carriage returns included.
    QString Caption() const { return caption_; }
    void SetHighlighted(bool highlighted);
    bool IsHighlighted() const { return highlighted_; }
    // How often the shown text was really replaced; lets tests see that a
    // repeated caption costs nothing.
    int TextChanges() const { return textChanges_; }

signals:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString caption_;
    bool highlighted_ = false;
    int textChanges_ = 0;
};

// A flat scene button. Clicking the button that is already down keeps it down
// and still emits clicked(); the window groups the four exclusively.
class SceneButton : public QToolButton {
    Q_OBJECT
public:
    explicit SceneButton(QWidget* parent = nullptr);

protected:
    void nextCheckState() override;
};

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
    QWidget* Buddy() const { return buddy_; }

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

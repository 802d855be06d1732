#pragma once

#include <QColor>
#include <QLabel>

class QMouseEvent;
class QPainter;
class QPaintEvent;

namespace nubi {

// A lit pad under a caption: a pale face and a rim of the full colour, which
// keep black text readable on any colour; with `ringOnly` the rim alone.
void PaintPadLight(QPainter& painter, const QRectF& face, const QColor& light, bool ringOnly = false);

// A caption as a screen reader says it: lines joined by a blank, "CC#" as
// "CC", and "---" (nothing to show) as "none".
QString SpokenCaption(const QString& caption);

// A caption laid over the device picture: centred, word-wrapped, a carriage
// return starts a new line; transparent until highlighted.
class OverlayCaption : public QLabel {
    Q_OBJECT
public:
    static QColor HighlightColour() { return {0, 128, 255}; }
    // The outlines: a control that differs from the compared scenes, and one
    // that sends the same message as another control of its scene.
    static QColor DifferenceColour() { return {255, 170, 0}; }
    static QColor ClashColour() { return {220, 0, 0}; }

    explicit OverlayCaption(QWidget* parent = nullptr);

    // Does nothing, not even a repaint, when given the caption already shown.
    void SetCaption(const QString& caption);
    // What the caption is about ("Knob-1"); with the caption it makes the
    // accessible name, "Knob-1: CC 74".
    void SetSubject(const QString& subject);
    // The caption as given, carriage returns included.
    QString Caption() const { return caption_; }
    void SetHighlighted(bool highlighted);
    bool IsHighlighted() const { return highlighted_; }
    // How often the shown text was really replaced; lets tests see that a
    // repeated caption costs nothing.
    int TextChanges() const { return textChanges_; }

    // The colour of the light under the caption, as a lit pad shows it; an
    // invalid colour: none.
    void SetLight(const QColor& light);
    QColor Light() const { return light_; }

    // Outlines drawn over the caption's edge, whatever it shows; the text is not touched.
    void SetMarks(bool differs, bool clashes);
    bool Differs() const { return differs_; }
    bool Clashes() const { return clashes_; }

signals:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdateAccessibleName();

    QString caption_;
    QString subject_;
    QColor light_;
    bool highlighted_ = false;
    int textChanges_ = 0;
    bool differs_ = false;
    bool clashes_ = false;
};

}  // namespace nubi

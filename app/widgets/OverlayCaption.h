#pragma once

#include <QColor>
#include <QLabel>

class QMouseEvent;

namespace nubi {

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

}  // namespace nubi

#pragma once

#include <QColor>
#include <QFrame>

class QPaintEvent;

namespace nubi {

// A framed patch of one colour.
class ColourSwatch : public QFrame {
    Q_OBJECT
public:
    explicit ColourSwatch(QWidget* parent = nullptr);

    // Repaints only when the colour really changes.
    void SetColour(const QColor& colour);
    QColor Colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_{Qt::black};
};

}  // namespace nubi

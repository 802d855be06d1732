#pragma once

#include <QString>
#include <QWidget>

#include <array>

class QKeyEvent;
class QMouseEvent;
class QPaintEvent;

namespace nubi {

// A row of the colours the pads light in well, as levels 0..127 of red,
// green and blue. A click, or the arrow keys and Space, picks one.
class PadPalette : public QWidget {
    Q_OBJECT

public:
    struct Entry {
        const char* name;
        int red;
        int green;
        int blue;
    };
    static constexpr std::array<Entry, 8> Colours{{
        {"Red", 127, 0, 0},
        {"Orange", 127, 32, 0},
        {"Yellow", 127, 100, 0},
        {"Green", 0, 127, 0},
        {"Cyan", 0, 127, 127},
        {"Blue", 0, 0, 127},
        {"Magenta", 127, 0, 127},
        {"White", 127, 127, 127},
    }};

    explicit PadPalette(QWidget* parent = nullptr);

    // Where colour `index` is drawn, in the palette's own coordinates.
    QRect SwatchRect(int index) const;
    int Current() const { return current_; }

signals:
    void Picked(int red, int green, int blue);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    int SwatchAt(QPoint point) const;
    void Pick(int index);

    int current_ = 0;  // the one the keyboard is on
};

}  // namespace nubi

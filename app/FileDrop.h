#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QMimeData;
class QWidget;

namespace nubi {

// A scene file dropped on the window is opened as by Open. Watches the
// window's drag and drop events; goes with the window.
class FileDrop : public QObject {
public:
    // `open` opens a file as Open does (TFormMain::OpenFile).
    FileDrop(QWidget* window, std::function<void(const QString&)> open);

    // The first local file among what is being dragged; empty when there is none.
    static QString DroppedFile(const QMimeData* data);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QString&)> open_;
};

}  // namespace nubi

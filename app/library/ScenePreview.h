#pragma once

#include "scene/NoteNames.h"
#include "scene/SceneRecord.h"

#include <QWidget>

#include <optional>

namespace nubi {

// One scene on a copy of the device picture, its captions in a display mode
// worded as the main window words them, its pads lit in their colours.
class ScenePreview : public QWidget {
    Q_OBJECT

public:
    explicit ScenePreview(const NoteNames& notes, QWidget* parent = nullptr);

    void ShowScene(const SceneRecord& record, int mode);
    void Clear();
    bool HasScene() const { return record_.has_value(); }
    // The caption of control-list entry `entry` as drawn, carriage returns as line breaks.
    QString CaptionOf(int entry) const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const NoteNames& notes_;
    std::optional<SceneRecord> record_;
    int mode_ = 0;
};

}  // namespace nubi

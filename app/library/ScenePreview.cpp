/*
 * Paints one scene as a scaled copy of the device picture with its captions and pad lights.
 * ShowScene and Clear only store or drop the record and ask for a repaint; paintEvent does the
 * drawing and gets each text from CaptionOf. Without a record the bare picture is shown.
 */
#include "app/library/ScenePreview.h"

#include "app/CaptionLayout.h"
#include "app/FormMainParts.h"
#include "app/widgets/OverlayCaption.h"
#include "app/SceneWords.h"
#include "scene/CaptionText.h"

#include <QPainter>
#include <QPixmap>

namespace nubi {
namespace {

// The picture as the window stretches it into its frame, made once.
const QPixmap& FramedPicture() {
    // Built on the first paint rather than at program start, because a QPixmap needs the GUI
    // application to exist.
    static const QPixmap picture =
        QPixmap(QStringLiteral(":/pictures/device.jpg"))
            .scaled(PictureFrame.width, PictureFrame.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return picture;
}

}  // namespace

ScenePreview::ScenePreview(const NoteNames& notes, QWidget* parent) : QWidget(parent), notes_(notes) {
    setMinimumSize(PictureFrame.width / 2, PictureFrame.height / 2);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void ScenePreview::ShowScene(const SceneRecord& record, int mode) {
    // A copy, so the preview does not depend on the library's scenes staying in place.
    record_ = record;
    mode_ = mode;
    update();
}

void ScenePreview::Clear() {
    record_.reset();
    update();
}

// Entries count from 1. No scene and no caption for the entry both give an empty text.
QString ScenePreview::CaptionOf(int entry) const {
    if (!record_) return {};
    const std::optional<std::string> text = CaptionText(*record_, entry, mode_, notes_);
    if (!text) return {};
    QString caption = CaptionWords(*text);
    caption.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return caption;
}

QSize ScenePreview::sizeHint() const { return {PictureFrame.width * 3 / 4, PictureFrame.height * 3 / 4}; }

int ScenePreview::heightForWidth(int width) const { return width * PictureFrame.height / PictureFrame.width; }

void ScenePreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Keep the picture's proportions inside whatever room the layout gives.
    const qreal scale = std::min(width() / qreal(PictureFrame.width), height() / qreal(PictureFrame.height));
    // Centres the picture; for a widget twice as wide as needed, a quarter of the width stays free
    // on either side. From here on, coordinates are unscaled picture pixels.
    painter.translate((width() - scale * PictureFrame.width) / 2, (height() - scale * PictureFrame.height) / 2);
    painter.scale(scale, scale);
    painter.drawPixmap(0, 0, FramedPicture());
    if (!record_) return;

    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(14);
    painter.setFont(font);
    for (int i = 0; i < OverlayLabelCount; ++i) {
        const CaptionRect& place = CaptionRects[static_cast<std::size_t>(i)];
        // The table's places share the window's origin with PictureFrame, so the frame's corner is
        // taken off.
        const QRectF box(place.left - PictureFrame.left, place.top - PictureFrame.top, place.width, place.height);
        if (place.kind == CaptionKind::Pad) {
            // Pad numbers start at 1, the colour arrays at 0.
            const std::size_t pad = static_cast<std::size_t>(place.number - 1);
            const QColor light = PadLightColour(record_->PadCR[pad], record_->PadCG[pad], record_->PadCB[pad]);
            PaintPadLight(painter, box.adjusted(1.5, 1.5, -1.5, -1.5), light);
        }
        // Set after PaintPadLight, so the caption's colour does not depend on what that leaves in
        // the painter.
        painter.setPen(IsLime(place.kind) ? QColor(0, 255, 0) : QColor(Qt::black));
        painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, CaptionOf(i + 1));
    }
}

}  // namespace nubi

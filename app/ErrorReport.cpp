#include "app/ErrorReport.h"

#include <QApplication>

namespace nubi {

QString WithFullStop(const QString& message) {
    // A translation may end its sentence with its own marks: a closing
    // quotation mark around a path, or a full-width full stop.
    static const QString ownEnds = QStringLiteral("\u00bb\u201c\u201d\u300d\u3002\uff01\uff1f\u2026");
    if (!message.isEmpty() && message.back() > QLatin1Char('.') && !ownEnds.contains(message.back()))
        return message + QLatin1Char('.');
    return message;
}

void ReportError(QWidget* parent, Prompts& prompts, const QString& message) {
    prompts.Message(parent, Prompts::Kind::Error, QApplication::applicationDisplayName(), WithFullStop(message),
                    Prompts::Buttons::Ok);
}

}  // namespace nubi

#include "app/ErrorReport.h"

#include <QApplication>

namespace nubi {

QString WithFullStop(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
    return message;
}

void ReportError(QWidget* parent, Prompts& prompts, const QString& message) {
    prompts.Message(parent, Prompts::Kind::Error, QApplication::applicationDisplayName(), WithFullStop(message),
                    Prompts::Buttons::Ok);
}

}  // namespace nubi

#pragma once

class QMenu;
class QWidget;

namespace nubi {

class Prompts;

// View → Language: "System Language" or one of the translations, remembered
// in the user's settings and shown from the next start on.
QMenu* AddLanguageMenu(QMenu* view, QWidget* window, Prompts& prompts);

}  // namespace nubi

#include "calculator_controls.h"
#include "display_surface.h"
#include "document.h"
#include "flat_button.h"
#include "scene.h"
#include "settings_controls.h"

// The Back key presses the screen's own way back: Main menu on a calculator, OK on Settings
// and About. On the start screen it leaves the app, saving first: a phone may end the process
// without an exit event once its window is gone.
void document_class::on_back_key() {
    if (scene::is_calculator(nav.mg_scene) && calc_ui().btn_main_window) {
        calc_ui().btn_main_window->click();
    } else if (nav.mg_scene == scene::settings && settings_ui().btn_ok) {
        settings_ui().btn_ok->click();
    } else if (nav.mg_scene == scene::start) {
        onAppExit();
        m_display->close();
    }
}

#include "Tools/Safety_tools_dictionary.h"
#include "app.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The element dictionaries and the run-time state take their start values
    // before any Qt object exists.
    Dictionary::init_default_elements_dictionary();
    Dictionary::init_safety_elements_dictionary();
    init_run_time_state();
    QApplication app(argc, argv);
    return run_vexmora(app);
}

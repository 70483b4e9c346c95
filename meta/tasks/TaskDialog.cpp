/*
 * Hands the dialog's template path to FeatureDialog, which opens it.
 */
#include "meta/tasks/TaskDialog.h"

#include "meta/dialogs/FeatureDialog.h"

namespace Meta {

void TaskDialog::Show() { FeatureDialog::Open(kTemplate); }

}  // namespace Meta

/*
 * Closing deactivates the object that carries this component, so attach it to the dialog's root.
 */
#include "game/frontend/PanelCloser.h"

#include "engine/core/GameObject.h"

void PanelCloser::Close() { gameObject().SetActive(false); }

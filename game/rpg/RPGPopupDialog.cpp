/*
 * Adds the select sound to the modal zoom, after the isAnimating() test so that a refused call
 * stays silent.
 */
#include "rpg/RPGPopupDialog.h"

#include "core/SoundController.h"

void RPGPopupDialog::showDialog() {
    if (isAnimating()) {
        return;
    }
    SoundController::rpgSelectTapped();
    showModal(1.0f);
}

void RPGPopupDialog::closeDialog() {
    if (isAnimating()) {
        return;
    }
    SoundController::rpgSelectTapped();
    closeModal();
}

void RPGPopupDialog::end() {
    endModal();
}

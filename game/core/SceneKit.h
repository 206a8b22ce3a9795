#pragma once
// The scene kit: what every scene of the game shares, written once.
//
//   ModalDialog      dialogs kept for the scene's life: show (zoom in with a listener that
//                    swallows every touch), close (zoom out and park), the animating flag
//   MenuButton       one-item-menu buttons with the dimmed pressed image, their captions and
//                    the locked form
//   SceneExit        leaving a scene: leaving flag, banner, eye-catch curtain, end(), the fade
//                    through white to the next scene
//   LanguageFrame    caption frames by the language rule ("name" / "name_en")
//
// Scenes also reach the core through core/SceneServices.h (the interfaces the core calls on a
// running scene, found by its layer's tag) and a scene's widgets reach their scene through the
// owner interfaces declared beside the widgets.

#include "core/LanguageFrame.h"
#include "core/MenuButton.h"
#include "core/ModalDialog.h"
#include "core/SceneExit.h"

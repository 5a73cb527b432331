#pragma once

#include <vector>

#include "platform/assets.h"
#include "ui/image_store.h"

class CardBack;
class CardFace;
class Deck;

// Every image the play screen can show for `deck`: each card kind that has copies to draw or
// lies on the discard pile, as `face` shows it (the shown discard, the side card and the dragged
// card share one size), the class symbol on those faces and the deck's icon on `back`. Main images
// come first, since a flip shows the main image largest.
std::vector<ImageRequest> deck_images(const Deck& deck, const CardFace& face, const CardBack& back,
                                      const platform::Texture& class_icon);

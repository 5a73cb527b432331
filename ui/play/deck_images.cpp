/*
 * Collects the image requests for a deck in two lists, main images and the rest, then joins them
 * without repeats.
 */
#include "ui/play/deck_images.h"

#include <algorithm>

#include "model/deck.h"
#include "ui/common/card_face.h"
#include "ui/play/card_back.h"

std::vector<ImageRequest> deck_images(const Deck& deck, const CardFace& face, const CardBack& back,
                                      const platform::Texture& class_icon) {
  std::vector<ImageRequest> mains;
  std::vector<ImageRequest> others{back.icon_request(class_icon),
                                   face.class_icon_request(class_icon)};
  const DeckData* data = deck.get_data();
  const std::vector<int>& discards = deck.get_discards();
  // Without deck data the loop is skipped, leaving just the two class icon requests.
  for (int id = 0; data && id < deck.get_card_data_count(); ++id) {
    const CardRecord& card = *deck.get_card(id);
    // A kind with no copies left to draw still counts while its id is among the discards.
    const bool can_show =
        card.count > 0 || std::find(discards.begin(), discards.end(), id) != discards.end();
    if (!can_show) continue;
    const std::vector<ImageRequest> images = face.image_requests(card, *data);
    // Relies on image_requests() returning at least one request, the main image first.
    mains.push_back(images.front());
    others.insert(others.end(), images.begin() + 1, images.end());
  }
  mains.insert(mains.end(), others.begin(), others.end());
  std::vector<ImageRequest> wanted;
  for (const ImageRequest& image : mains) {
    // Requests without a texture are dropped, and a repeated one keeps its earliest place, so the
    // main images stay in front.
    if (image.texture && std::find(wanted.begin(), wanted.end(), image) == wanted.end()) {
      wanted.push_back(image);
    }
  }
  return wanted;
}

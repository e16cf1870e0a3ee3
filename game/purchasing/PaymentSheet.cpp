/*
 * Builds the payment sheet as an object tree with its own canvas and passes its two buttons on to
 * the store. Create sets the store pointer on the component before it wires the buttons, and
 * returns the root so that the caller can destroy it. The component never closes the sheet itself:
 * that happens in the store, as part of Buy or Cancel.
 */
#include "game/purchasing/PaymentSheet.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UICanvas.h"
#include "game/localization/LocalizationManager.h"
#include "game/purchasing/PurchasingTypes.h"
#include "game/purchasing/StandInStore.h"
#include "game/uikit/UIKit.h"

namespace ow::game {
namespace {

// Above every screen of the game, as the system's own sheet is.
constexpr int SHEET_SORTING_ORDER = 30000;
constexpr Color BACKDROP = Color::FromHex(0x05080FB3);
constexpr Color NOTE = Color::FromHex(0xC9D6F2FF);
constexpr Vector2 SHEET{680, 560};
constexpr Vector2 WIDE_BUTTON{520, 104};

}  // namespace

GameObject* PaymentSheet::Create(StandInStore& store, const Product& product) {
  GameObject* root = GameObject::Create("StoreSheet");
  root->AddComponent<UICanvas>()->sortingOrder = SHEET_SORTING_ORDER;
  DontDestroyOnLoad(root);
  auto* sheet = root->AddComponent<PaymentSheet>();
  sheet->_store = &store;
  RectTransform* frame = RectTransform::Create("Frame", &root->GetTransform());
  frame->Stretch();
  Transform& f = frame->GetTransform();

  // Takes every touch that misses the sheet, so the game below stays still.
  UIKit::Fill("Backdrop", f, BACKDROP);
  // The offset from the bottom anchor is half the sheet's height plus 40, here 280 + 40 = 320, so
  // it follows a change of SHEET.
  Image* panel =
      UIKit::Panel("Sheet", f, {0.5f, 0}, {0, SHEET.y * 0.5f + 40}, SHEET, UIKit::NAVY_TOP, UIKit::NAVY_BOTTOM, 48, 8);
  panel->raycastTarget = true;
  UIKit::PopIn(panel->GetGameObject(), 0.9f, 0.2f);
  Transform& p = panel->GetGameObject().GetTransform();
  Image* ribbon =
      UIKit::Panel("Title", p, {0.5f, 1}, {0, 0}, {470, 96}, UIKit::ORANGE_TOP, UIKit::ORANGE_BOTTOM, 36, 6);
  UIKit::Label("Label", ribbon->GetGameObject().GetTransform(), "store_sheet_title", 42, UIKit::INK,
               TextAnchor::MiddleCenter, 20);

  RectTransform* title = UIKit::Rect("ProductTitle", p, {0.5f, 1}, {0, -108}, {600, 60});
  Text* titleLabel =
      UIKit::Label("StoreSheetProduct", title->GetTransform(), "", 40, UIKit::CREAM, TextAnchor::MiddleCenter);
  LocalizationManager::UpdateArabic(titleLabel);
  // A product whose title came out empty shows its id, so the buyer still sees what is being
  // bought.
  titleLabel->SetText(product.metadata.localizedTitle.empty() ? product.id : product.metadata.localizedTitle);

  Image* plate =
      UIKit::Panel("PricePlate", p, {0.5f, 1}, {0, -190}, {300, 76}, UIKit::PLATE_TOP, UIKit::PLATE_BOTTOM, 30, 3);
  Text* price = UIKit::Label("StoreSheetPrice", plate->GetGameObject().GetTransform(), "", 44, UIKit::GOLD,
                             TextAnchor::MiddleCenter, 12);
  // The price string is shown as the store gave it, with no reformatting: "USD" and "4.99" become
  // "USD 4.99".
  price->SetText(product.metadata.isoCurrencyCode + " " + product.metadata.localizedPrice);

  RectTransform* note = UIKit::Rect("Note", p, {0.5f, 1}, {0, -262}, {600, 44});
  UIKit::Label("Label", note->GetTransform(), "store_sheet_note", 24, NOTE, TextAnchor::MiddleCenter);

  UIKit::ButtonParts buy = UIKit::MakeButton("StoreSheetBuy", p, {0.5f, 0}, {0, 190}, WIDE_BUTTON, "store_buy", 48,
                                             UIKit::GREEN_TOP, UIKit::GREEN_BOTTOM, Color::White());
  UIKit::OnClick(buy.button, sheet, &PaymentSheet::OnBuyClick);
  UIKit::ButtonParts cancel = UIKit::MakeButton("StoreSheetCancel", p, {0.5f, 0}, {0, 72}, {360, 84}, "store_cancel",
                                                38, UIKit::GREY_TOP, UIKit::GREY_BOTTOM, Color::White());
  UIKit::OnClick(cancel.button, sheet, &PaymentSheet::OnCancelClick);
  return root;
}

// The store closes the sheet inside this call and asks for the destruction of the root this
// component lives on, so nothing here should touch the component afterwards.
void PaymentSheet::OnBuyClick() {
  if (_store) _store->Buy();
}

// The same holds here. The back key reaches the store's Cancel without passing through this
// method.
void PaymentSheet::OnCancelClick() {
  if (_store) _store->Cancel();
}

}  // namespace ow::game

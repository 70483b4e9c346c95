/*
 * Registers the gift-box, coin and shop components by name, with the fields and button methods
 * that data can refer to. The framework types go in first because the dialog derives from one of
 * them, and the dialog's show hook is registered along with its type. One entry, the shop row,
 * picks its base according to what is registered at that moment.
 */
#include "home/board/GiftBoxTypes.h"

#include "engine/core/TypeRegistry.h"
#include "home/board/GiftBox.h"
#include "home/board/GiftBoxController.h"
#include "home/board/GiftBoxDialog.h"
#include "home/coins/AddCoinFromPlay.h"
#include "home/coins/FlyCoin.h"
#include "home/shop/DisplayPlane.h"
#include "home/shop/PlaneItem.h"
#include "ui/framework/ShowArgs.h"
#include "ui/framework/UIFrameworkTypes.h"

void RegisterGiftBoxTypes() {
    // Later calls return at once, so several features can each ask for these types without
    // registering them twice.
    static bool done = false;
    if (done) return;
    done = true;
    RegisterUIFrameworkTypes();  // the dialog's base
    engine::TypeRegistry& reg = engine::TypeRegistry::Get();
    // `parkPlace` is not listed, since SetBox gives it to each box at run time.
    reg.Class<GiftBox>("GiftBox")
        .Base<engine::MonoBehaviour>()
        .Field("boxRenderer", &GiftBox::boxRenderer)
        .Field("higherBox", &GiftBox::higherBox)
        .Field("planeIndex", &GiftBox::planeIndex);
    reg.Class<GiftBoxController>("GiftBoxController")
        .Base<engine::MonoBehaviour>()
        .Field("flyerObj", &GiftBoxController::flyerObj)
        .Method("ShowFlyerDialog", &GiftBoxController::ShowFlyerDialog);
    // The four methods listed are the button handlers; Complete is not reachable by name and runs
    // only through C++ calls.
    reg.Class<GiftBoxDialog>("GiftBoxDialog")
        .Base<QuibUI::UIBehaviour>()
        .Field("adButton", &GiftBoxDialog::adButton)
        .Field("rubyButton", &GiftBoxDialog::rubyButton)
        .Field("receiveButton", &GiftBoxDialog::receiveButton)
        .Field("box", &GiftBoxDialog::box)
        .Field("speedX2", &GiftBoxDialog::speedX2)
        .Field("title", &GiftBoxDialog::title)
        .Field("rubyText", &GiftBoxDialog::rubyText)
        .Method("AdClick", &GiftBoxDialog::AdClick)
        .Method("RubyClick", &GiftBoxDialog::RubyClick)
        .Method("ReceiveClick", &GiftBoxDialog::ReceiveClick)
        .Method("CloseDialog", &GiftBoxDialog::CloseDialog);
    // Ties the box pointer packed by GiftBoxDialog::Show to OnUIShowArgs. If that hook did not run
    // on a first show, `_done` would stay true and `_open` false, and no button would do anything,
    // not even close the dialog.
    QuibUI::ShowArgsRegistry::Register<GiftBoxDialog>(&GiftBoxDialog::OnUIShowArgs);

    reg.Class<AddCoinFromPlay>("AddCoinFromPlay")
        .Base<engine::MonoBehaviour>()
        .Field("Mask", &AddCoinFromPlay::Mask)
        .Field("target", &AddCoinFromPlay::target)
        .Field("diamondTarget", &AddCoinFromPlay::diamondTarget)
        .Field("orignal", &AddCoinFromPlay::orignal);
    reg.Class<FlyCoin>("FlyCoin").Base<engine::MonoBehaviour>().Field("coinText", &FlyCoin::coinText);

    // The grid cell base belongs to the widgets; a row still works as a plain behaviour without it.
    auto item = reg.Class<PlaneItem>("PlaneItem");
    // Depends on order: the cell base is used only if it was registered before this call. The
    // choice is made once, because the guard above stops a later call from trying again.
    if (reg.Of<SimpleCellView>()) item.Base<SimpleCellView>();
    else item.Base<engine::MonoBehaviour>();
    // Both branches continue on the same entry, so the fields and the buy method are registered
    // whichever base was taken.
    item.Field("currency", &PlaneItem::currency)
        .Field("plane", &PlaneItem::plane)
        .Field("locked", &PlaneItem::locked)
        .Field("price", &PlaneItem::price)
        .Field("greenBtn", &PlaneItem::greenBtn)
        .Field("lockBtn", &PlaneItem::lockBtn)
        .Field("coinSprite", &PlaneItem::coinSprite)
        .Field("rubySprite", &PlaneItem::rubySprite)
        .Field("buyBtn", &PlaneItem::buyBtn)
        .Field("adBtn", &PlaneItem::adBtn)
        .Field("speedProgress", &PlaneItem::speedProgress)
        .Field("earningProgress", &PlaneItem::earningProgress)
        .Field("planeHui", &PlaneItem::planeHui)
        .Method("BuyPlaneClick", &PlaneItem::BuyPlaneClick);
    // Field names belong to their class, so `weaponController` here does not clash with the one
    // registered for ParkingPlace.
    reg.Class<DisplayPlane>("DisplayPlane")
        .Base<engine::MonoBehaviour>()
        .Field("weaponController", &DisplayPlane::weaponController)
        .Field("plane", &DisplayPlane::plane);
}

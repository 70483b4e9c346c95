/*
 * Runs the home folder's six registration functions in a fixed sequence, from the board's types to
 * the guide's.
 */
#include "home/HomeTypes.h"

#include "home/audio/HomeAudioTypes.h"
#include "home/board/BoardTypes.h"
#include "home/board/GiftBoxTypes.h"
#include "home/board/HomeControllerTypes.h"
#include "home/boosts/BoostTypes.h"
#include "home/guide/GuideTypes.h"

void RegisterHomeTypes() {
    RegisterBoardTypes();
    RegisterHomeControllerTypes();
    RegisterGiftBoxTypes();
    RegisterHomeAudioTypes();
    RegisterBoostTypes();
    RegisterGuideTypes();
}

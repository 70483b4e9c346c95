#!/usr/bin/env python3
# The debug overlay's test screen templates (resources/UI/Test): the menu, the mesh effects screen and the
# screens of the framework's test components (screen stack, pool, quad mask, canvas and masks), with
# the templates they open, and their labels' texts in the three text tables.
#   tools/gen_test_screens.py [RESOURCES]   write them
#   tools/gen_test_screens.py --check       write nothing; exit 1 when a committed file differs
import filecmp, json, os, shutil, sys, tempfile
RESOURCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
CHECK = "--check" in sys.argv
TEXT_TABLES = [os.path.join(f, "UIPrefabText.json") for f in ("", "zh", "zht")]
if CHECK:
    # Generated into a scratch copy of what this writes, then compared with the committed files.
    SCRATCH = tempfile.mkdtemp()
    shutil.copytree(os.path.join(RESOURCES, "UI", "Test"), os.path.join(SCRATCH, "UI", "Test"))
    for t in TEXT_TABLES:
        os.makedirs(os.path.dirname(os.path.join(SCRATCH, t)), exist_ok=True)
        shutil.copy(os.path.join(RESOURCES, t), os.path.join(SCRATCH, t))
    ROOT = SCRATCH
else:
    ROOT = sys.argv[1] if len(sys.argv) > 1 else RESOURCES
def rect(anchor=(0.5,0.5), size=(100,100), pos=(0,0), pivot=(0.5,0.5)):
    return {"type":"RectTransform","anchorMin":list(anchor),"anchorMax":list(anchor),"pivot":list(pivot),"sizeDelta":list(size),"anchoredPosition":list(pos)}
def stretch():
    return {"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"offsetMin":[0,0],"offsetMax":[0,0]}
def node(name, comps, children=None):
    n={"name":name,"components":comps}
    if children: n["children"]=children
    return n
def label(name, text, key, size, r):
    return node(name,[r,{"type":"Text","text":text,"fontSize":size,"alignment":"MiddleCenter","color":[1,1,1,1],"raycastTarget":False},
                      {"type":"TextLocalizedHelper","Key":key}])
def button(name, r, sprite, onclick, text, key):
    return node(name,[r,{"type":"Image","sprite":sprite,"imageType":"Sliced"},{"type":"Button","onClick":[onclick]}],
                [label("Label",text,key,44,stretch())])
def close():
    return node("Close",[rect(anchor=(1,1),size=(110,110),pos=(-30,-30)),{"type":"Image","sprite":"Sprites/UI/CircleButton"},{"type":"MenuBackBtn"}],
                [node("Label",[stretch(),{"type":"Text","text":"X","fontSize":52,"alignment":"MiddleCenter","color":[1,1,1,1],"raycastTarget":False}])])
def panel(size, children):
    return node("Panel",[rect(size=size),{"type":"Image","sprite":"Sprites/UI/Panel","imageType":"Sliced","color":[0.12,0.2,0.42,0.96]}],children)
def write(path, body):
    full=os.path.join(ROOT,path+".json"); os.makedirs(os.path.dirname(full),exist_ok=True)
    with open(full,"w",encoding="utf-8") as f: json.dump({"template":body},f,ensure_ascii=False,indent=1); f.write("\n")

def opener(name, y, text, key, path, method="Open"):
    return button(name,rect(size=(640,120),pos=(0,y)),"Sprites/UI/ButtonBlue",
                  {"target":"","type":"DebugMenu","method":method,"argument":path},text,key)
menu = node("DebugMenu",[stretch(),{"type":"DebugMenu"}],[panel((900,1120),[
    label("Title","Test screens","TestScreens_Title",56,rect(anchor=(0.5,1),size=(700,110),pos=(0,-80))),
    button("MeshEffects",rect(size=(640,120),pos=(0,300)),"Sprites/UI/ButtonBlue",
           {"target":"","type":"DebugMenu","method":"OpenMeshEffects"},"Mesh effects","TestScreens_MeshEffects"),
    opener("ScreenStack",150,"Screen stack","TestScreens_ScreenStack","UI/Test/ScreenStack"),
    opener("ScreenPool",0,"Screen pool","TestScreens_Pool","UI/Test/Pool"),
    opener("QuadMask",-150,"Quad mask","TestScreens_QuadMask","UI/Test/QuadMask","OpenBare"),
    opener("CanvasInfo",-300,"Canvas and masks","TestScreens_CanvasInfo","UI/Test/CanvasInfo"),
    opener("FlyScene",-450,"Fly camera","TestScreens_FlyScene","FlyScene","OpenScene"),
    close()])])
write("UI/Test/DebugMenu", menu)

img = lambda name, r, sprite, color, extra: node(name,[r,dict({"type":"Image","color":color}, **({"sprite":sprite} if sprite else {}))]+extra)
effects = node("MeshEffects",[stretch(),{"type":"QuibUI.UIBehaviour"}],[panel((960,1300),[
    label("Title","Mesh effects","TestScreens_MeshEffects",56,rect(anchor=(0.5,1),size=(700,110),pos=(0,-70))),
    node("Disc",[rect(size=(260,260),pos=(-220,300)),{"type":"CircleImage","sprite":"Sprites/UI/CircleButton","color":[1,0.8,0.3,1],"fillPercent":0.75,"segements":48}]),
    node("Ring",[rect(size=(260,260),pos=(220,300)),{"type":"CircleImage","sprite":"Sprites/UI/CircleButton","color":[0.4,0.9,1,1],"fill":False,"thickness":40,"segements":48}]),
    node("Moved",[rect(size=(300,200),pos=(-220,0)),{"type":"Image","sprite":"Sprites/White","color":[0.5,1,0.5,1]},
                  {"type":"ClipImageByMoveVert","LT":[60,0],"RT":[-60,0],"LB":[0,0],"RB":[0,0]}]),
    node("Hexagon",[rect(size=(260,260),pos=(220,0)),{"type":"Image","sprite":"Sprites/White","color":[1,0.5,0.8,1]},{"type":"SoulStoneClipEffect"}]),
    node("GreyIcon",[rect(size=(200,200),pos=(-220,-280)),{"type":"Image","sprite":"Sprites/Diamond","preserveAspect":True},{"type":"GraphicGreyTest"}]),
    button("Grey",rect(size=(380,120),pos=(180,-280)),"Sprites/UI/ButtonYellow",
           {"target":"Panel/GreyIcon","type":"GraphicGreyTest","method":"Toggle"},"Toggle grey","TestScreens_Grey"),
    close()])])
write("UI/Test/MeshEffects", effects)

# The screen stack test: its own stack over the lower part of the screen (the immediate-mode buttons
# take the top left), opening a top panel with a main or another board, a dimmed backdrop and a dialog.
def board(name, anchor_min, anchor_max, offset_min, offset_max, color, text, key, extra=()):
    return node(name,[{"type":"RectTransform","anchorMin":list(anchor_min),"anchorMax":list(anchor_max),"offsetMin":list(offset_min),"offsetMax":list(offset_max)},
                      {"type":"Image","sprite":"Sprites/UI/Panel","imageType":"Sliced","color":color},{"type":"MsgTest"}]+list(extra),
                [label("Label",text,key,60,rect(anchor=(0.5,0.5),size=(800,120)))])
write("UI/Test/Stack/TopPanel", board("TopPanel",(0,1),(1,1),(40,-200),(-40,-20),[0.2,0.45,0.9,1],"Top panel","TestScreens_TopPanel"))
write("UI/Test/Stack/MainBoard", board("MainBoard",(0,0),(1,1),(40,40),(-40,-230),[0.25,0.7,0.35,1],"Main board","TestScreens_MainBoard"))
write("UI/Test/Stack/OtherBoard", board("OtherBoard",(0,0),(1,1),(40,40),(-40,-230),[0.9,0.55,0.2,1],"Other board","TestScreens_OtherBoard"))
write("UI/Test/Stack/Black", node("Black",[stretch(),{"type":"Image","sprite":"Sprites/White","color":[0,0,0,0.6]},{"type":"MsgTest"}]))
write("UI/Test/Stack/Dialog", node("Dialog",[rect(size=(760,520)),{"type":"Image","sprite":"Sprites/UI/Panel","imageType":"Sliced","color":[0.55,0.3,0.75,1]},
                                            {"type":"ActivePanelDialog"},{"type":"MsgTest"}],
    [node("Id",[rect(anchor=(0.5,0.5),size=(600,120),pos=(0,-60)),{"type":"Text","text":"","fontSize":64,"alignment":"MiddleCenter","color":[1,1,0.6,1],"raycastTarget":False}]),
     label("Label","Dialog","TestScreens_Dialog",60,rect(anchor=(0.5,0.5),size=(600,120),pos=(0,110)))]))
def title(text, key):
    return label("Title",text,key,56,rect(anchor=(1,1),size=(560,110),pos=(-310,-80)))
def corner_close():
    return node("Close",[rect(anchor=(1,0),size=(130,130),pos=(-90,90)),{"type":"Image","sprite":"Sprites/UI/CircleButton"},{"type":"MenuBackBtn"}],
                [node("Label",[stretch(),{"type":"Text","text":"X","fontSize":60,"alignment":"MiddleCenter","color":[1,1,1,1],"raycastTarget":False}])])
lower = {"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,0.72],"offsetMin":[0,200],"offsetMax":[0,0]}
write("UI/Test/ScreenStack", node("ScreenStack",[stretch()],[
    title("Screen stack","TestScreens_ScreenStack"),
    node("Stack",[lower,{"type":"UIStackTest","TopPanel":"UI/Test/Stack/TopPanel","MainBoard":"UI/Test/Stack/MainBoard",
                         "Black":"UI/Test/Stack/Black","Dialog":"UI/Test/Stack/Dialog","OtherBoard":"UI/Test/Stack/OtherBoard"}]),
    corner_close()]))

# The pool test: instances of one item spawned into a pool, pooled and destroyed.
write("UI/Test/PoolItem", node("PoolItem",[rect(size=(420,420)),{"type":"Image","sprite":"Sprites/UI/Panel","imageType":"Sliced","color":[0.95,0.75,0.2,1]},{"type":"MsgTest"}],
    [node("Icon",[rect(size=(220,220),pos=(0,40)),{"type":"Image","sprite":"Sprites/Diamond","preserveAspect":True,"raycastTarget":False}]),
     label("Label","Pooled item","TestScreens_PoolItem",44,rect(size=(400,90),pos=(0,-140)))]))
write("UI/Test/Pool", node("ScreenPool",[stretch(),{"type":"UIPoolTest","pool":"Pool","template":"UI/Test/PoolItem"}],[
    title("Screen pool","TestScreens_Pool"),
    node("Pool",[lower,{"type":"UIPool"}]),
    corner_close()]))

# The quad mask test: a dark veil in front of the main camera with a hole that follows the mouse.
# In front of every sprite of the world (the screens' canvases are drawn over it).
write("UI/Test/QuadMaskCover", node("QuadMaskCover",[{"type":"Transform"},{"type":"MeshRenderer","sortingLayerName":"UI","sortingOrder":1000},
    {"type":"QuadMask","Material":{"shader":"Unlit/Sprite/Transparent","color":[0,0,0,0.72]}},
    {"type":"QuadMaskTest","followMouse":True,"radius":320}]))
write("UI/Test/QuadMask", node("QuadMask",[stretch(),{"type":"TestCameraAttachment","attachment":"UI/Test/QuadMaskCover"}],[
    title("Quad mask","TestScreens_QuadMask"),
    label("Hint","Move the mouse: the hole follows it","TestScreens_QuadMaskHint",40,rect(anchor=(0.5,0),size=(900,90),pos=(0,260))),
    corner_close()]))

# Canvas and masks: a nested canvas logged every frame, and mask depths beside the graphics.
def masked(name, r, color, children, mask=True, extra=()):
    comps=[r,{"type":"Image","sprite":"Sprites/UI/Panel","imageType":"Sliced","color":color}]
    if mask: comps.append({"type":"Mask"})
    return node(name, comps+list(extra), children)
stencil = lambda name, r: node(name,[r,{"type":"Image","sprite":"Sprites/Diamond","preserveAspect":True},{"type":"DebugStencilInfo"}])
write("UI/Test/CanvasInfo", node("CanvasInfo",[stretch(),{"type":"Test","canvas":"Panel","rect":"Panel"}],[
    title("Canvas and masks","TestScreens_CanvasInfo"),
    node("Panel",[rect(size=(900,1000),pos=(0,-80)),{"type":"Canvas"},{"type":"Image","sprite":"Sprites/UI/Panel","imageType":"Sliced","color":[0.12,0.2,0.42,0.96]}],[
        stencil("Loose",rect(size=(160,160),pos=(-300,380))),
        masked("Outer",rect(size=(760,700),pos=(0,-60)),[0.2,0.5,0.8,1],[
            stencil("Depth1",rect(size=(200,200),pos=(-220,200))),
            masked("Inner",rect(size=(420,420),pos=(80,-80)),[0.3,0.75,0.5,1],[
                # Cut by both masks: it reaches past the inner one's corner.
                stencil("Depth2",rect(size=(360,360),pos=(150,-150)))]),
            node("Sorted",[rect(size=(200,200),pos=(-220,-220)),{"type":"Canvas","overrideSorting":True,"sortingOrder":5}],[
                stencil("Depth0",rect(size=(180,180)))])])]),
    corner_close()]))

# The fly scene: a camera flown with the arrows or W/A/S/D (left Shift faster) that tilts with the
# mouse, a plane that faces and bobs along with the horizontal keys (its animator's "Forward"), clouds
# and coins to fly past, and a dark veil before the camera with a hole around the mouse.
def write_raw(path, key, body):
    full=os.path.join(ROOT,path+".json"); os.makedirs(os.path.dirname(full),exist_ok=True)
    with open(full,"w",encoding="utf-8") as f: json.dump({key:body},f,ensure_ascii=False,indent=1); f.write("\n")
write_raw("UI/Test/FlyCharacter", "animator", {
    "parameters":[{"name":"Forward","type":"float"}],
    "defaultState":"Idle",
    "states":[{"name":"Idle"},
              {"name":"Walk","length":0.4,"loop":True,
               "position":[{"time":0,"value":[0,0,0]},{"time":0.2,"value":[0,0.25,0],"ease":"OutQuad"},{"time":0.4,"value":[0,0,0],"ease":"InQuad"}]}],
    "transitions":[{"from":"Idle","to":"Walk","conditions":[{"parameter":"Forward","mode":"greater","threshold":0.1}]},
                   {"from":"Walk","to":"Idle","conditions":[{"parameter":"Forward","mode":"less","threshold":0.1}]}]})
def sprite(name, sprite, pos, scale=1, color=None, order=0, rot=None):
    t={"type":"Transform","localPosition":list(pos),"localScale":[scale,scale,1]}
    if rot is not None: t["localRotation"]=list(rot)
    r={"type":"SpriteRenderer","sprite":sprite,"sortingOrder":order}
    if color: r["color"]=color
    return node(name,[t,r])
scenery=[sprite(f"Cloud{i}","Sprites/Cloud" if i%2 else "Sprites/Cloud2",(-24+i*6,2.5-(i%3)*1.6,0),1.4+0.3*(i%2),[1,1,1,0.9]) for i in range(9)]
scenery+=[sprite(f"Coin{i}","Sprites/Coin",(-20+i*2.5,-3,0),0.6,order=1) for i in range(17)]
# "Sprites/White" is 4 pixels at 100 a unit: 60 by 1.2 units of grass.
scenery.append(node("Ground",[{"type":"Transform","localPosition":[0,-4.6,0],"localScale":[1500,30,1]},
                              {"type":"SpriteRenderer","sprite":"Sprites/White","color":[0.25,0.55,0.3,1]}]))
hud=node("Canvas",[{"type":"RectTransform"},{"type":"Canvas"},
                   {"type":"CanvasScaler","uiScaleMode":"ScaleWithScreenSize","referenceResolution":[1080,1920],"screenMatchMode":"Expand"}],[
    label("Title","Fly camera","TestScreens_FlyScene",56,rect(anchor=(0.5,1),size=(900,110),pos=(0,-90))),
    label("Hint","Arrows or W A S D fly, Shift is faster, the mouse tilts and moves the hole","TestScreens_FlyHint",36,rect(anchor=(0.5,1),size=(1000,120),pos=(0,-190))),
    node("Close",[rect(anchor=(1,1),size=(130,130),pos=(-90,-90)),{"type":"Image","sprite":"Sprites/UI/CircleButton"},
                  {"type":"Button","onClick":[{"target":"Canvas/Close","type":"DebugMenu","method":"OpenScene","argument":"Main"}]},
                  {"type":"DebugMenu"}],
         [node("Label",[stretch(),{"type":"Text","text":"X","fontSize":60,"alignment":"MiddleCenter","color":[1,1,1,1],"raycastTarget":False}])])])
fly_objects=[
    node("Main Camera",[{"type":"Transform","localPosition":[0,0,-10]},
                        {"type":"Camera","orthographicSize":5,"backgroundColor":"#4A86C5"},
                        {"type":"CameraFly","speed":4,"boostSpeed":10},
                        {"type":"MouseLook","axes":"MouseY","sensitivityY":0.2,"minimumY":-8,"maximumY":8}],
         [node("DarkHole",[{"type":"Transform"},{"type":"MeshFilter"},
                           {"type":"MeshRenderer","sharedMaterial":{"shader":"Unlit/Sprite/Transparent","color":[0,0,0,1]},
                            "sortingLayerName":"UI","sortingOrder":100},
                           {"type":"DarkHole","cam":"Main Camera","Alpha":0.6},
                           {"type":"DarkHoleTest","radius":360}])]),
    node("Scenery",[{"type":"Transform"}],scenery),
    node("Character",[{"type":"Transform","localPosition":[0,-2.6,0],"localRotation":[0,0,-90],"localScale":[1.3,1.3,1]},
                      {"type":"SpriteRenderer","sprite":"Atlas/UpPlane#plane00","sortingOrder":2},
                      {"type":"Animator","controller":"UI/Test/FlyCharacter"},
                      {"type":"CharacterMotion"}]),
    node("EventSystem",[{"type":"EventSystem"}]),
    hud]
fly_objects[0]["tag"]="MainCamera"
write_raw("Scenes/FlyScene", "scene", {"name":"FlyScene","objects":fly_objects})

TEXTS = {
    "TestScreens_FlyScene": ("Fly camera", "飞行镜头", "飛行鏡頭"),
    "TestScreens_FlyHint": ("Arrows or W A S D fly, Shift is faster, the mouse tilts and moves the hole",
                            "方向键或 W A S D 飞行，按住 Shift 更快，鼠标倾斜镜头并移动洞口",
                            "方向鍵或 W A S D 飛行，按住 Shift 更快，滑鼠傾斜鏡頭並移動洞口"),
    "TestScreens_ScreenStack": ("Screen stack", "界面栈", "介面堆疊"),
    "TestScreens_Pool": ("Screen pool", "界面池", "介面池"),
    "TestScreens_QuadMask": ("Quad mask", "四边形遮罩", "四邊形遮罩"),
    "TestScreens_QuadMaskHint": ("Move the mouse: the hole follows it", "移动鼠标：洞口会跟着它", "移動滑鼠：洞口會跟著它"),
    "TestScreens_CanvasInfo": ("Canvas and masks", "画布与遮罩", "畫布與遮罩"),
    "TestScreens_TopPanel": ("Top panel", "顶部面板", "頂部面板"),
    "TestScreens_MainBoard": ("Main board", "主面板", "主面板"),
    "TestScreens_OtherBoard": ("Other board", "另一个面板", "另一個面板"),
    "TestScreens_Dialog": ("Dialog", "对话框", "對話框"),
    "TestScreens_PoolItem": ("Pooled item", "池中的物体", "池中的物體"),
}
# Adds the keys above to the three text tables (kept as they are otherwise: one key a line).
for i, folder in enumerate(("", "zh", "zht")):
    path = os.path.join(ROOT, folder, "UIPrefabText.json")
    with open(path, encoding="utf-8") as f: table = json.load(f)
    for key, texts in TEXTS.items(): table[key] = texts[i]
    with open(path, "w", encoding="utf-8") as f:
        f.write("{\n" + ",\n".join("  " + json.dumps(k, ensure_ascii=False) + ": " + json.dumps(v, ensure_ascii=False) for k, v in table.items()) + "\n}\n")

if CHECK:
    bad = 0
    for folder, _, files in os.walk(SCRATCH):
        for f in files:
            rel = os.path.relpath(os.path.join(folder, f), SCRATCH)
            committed = os.path.join(RESOURCES, rel)
            if not os.path.exists(committed) or not filecmp.cmp(os.path.join(folder, f), committed, shallow=False):
                print("differs:", rel)
                bad += 1
    shutil.rmtree(SCRATCH)
    sys.exit(1 if bad else 0)


#!/usr/bin/env python3
# The debug overlay's test screen templates (resources/UI/Test): the menu and the mesh effects screen.
import json, os, sys
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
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

menu = node("DebugMenu",[stretch(),{"type":"DebugMenu"}],[panel((900,700),[
    label("Title","Test screens","TestScreens_Title",56,rect(anchor=(0.5,1),size=(700,110),pos=(0,-80))),
    button("MeshEffects",rect(size=(600,130),pos=(0,0)),"Sprites/UI/ButtonBlue",
           {"target":"","type":"DebugMenu","method":"OpenMeshEffects"},"Mesh effects","TestScreens_MeshEffects"),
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

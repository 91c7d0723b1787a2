#!/usr/bin/python3
# Prints the role and the accessible name of every object that the applications on the session's
# AT-SPI bus show ("combo box: Winter only"), one object after the other: what a screen reader
# finds, such as the text of a box or the item that a choice box shows, and how a real-window
# test reads it. Needs python3-dbus and a running at-spi-bus-launcher.
import dbus

ACCESSIBLE = "org.a11y.atspi.Accessible"
PROPERTIES = "org.freedesktop.DBus.Properties"


def walk(bus, name, path):
    node = bus.get_object(name, path, introspect=False)
    try:
        text = node.Get(ACCESSIBLE, "Name", dbus_interface=PROPERTIES)
        role = node.GetRoleName(dbus_interface=ACCESSIBLE)
        children = node.GetChildren(dbus_interface=ACCESSIBLE)
    except dbus.DBusException:
        # An object that went away while it was read.
        return
    print(f"{role}: {text}")
    for child_name, child_path in children:
        walk(bus, child_name, child_path)


address = dbus.SessionBus().get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(
    dbus_interface="org.a11y.Bus")
bus = dbus.bus.BusConnection(address)
root = bus.get_object("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root",
                      introspect=False)
for name, path in root.GetChildren(dbus_interface=ACCESSIBLE):
    walk(bus, name, path)

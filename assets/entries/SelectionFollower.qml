// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Vantrel

// Keeps a view's current entry the one the selection has: the selection
// follows its entry when the rows move, and the view's own following of a
// move is not the person's choice, so it does not reach the selection. A bar
// shown over the entries (the filter) or a lower window keeps the chosen
// entry whole in sight when it was before.
QtObject {
    id: follower

    required property ItemView view
    required property EntrySelection selection
    // While false the view's own choices stay its own.
    property bool ready: true

    property bool following: false
    property real heightBefore: 0

    function follow() {
        following = true
        view.currentIndex = selection.currentRow
        following = false
        if (view.currentIndex >= 0)
            view.positionViewAtIndex(view.currentIndex, ItemView.Contain)
    }

    readonly property Connections fromView: Connections {
        target: follower.view
        function onCurrentIndexChanged() {
            if (follower.ready && !follower.following)
                follower.selection.currentRow = follower.view.currentIndex
        }
        function onHeightChanged() {
            const view = follower.view
            const chosen = view.currentItem
            if (chosen && view.height < follower.heightBefore && chosen.y >= view.contentY - 0.5
                    && chosen.y + chosen.height <= view.contentY + follower.heightBefore + 0.5)
                view.positionViewAtIndex(view.currentIndex, ItemView.Contain)
            follower.heightBefore = view.height
        }
    }
    readonly property Connections fromSelection: Connections {
        target: follower.selection
        function onCurrentChanged() { follower.follow() }
    }
}

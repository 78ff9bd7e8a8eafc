% Bellows joint (VIII-1 26-8): collar geometry of the toroidal bellows.



 Gap length, Lg ............................... {
 0.75 r ....................................... {
 1.8 sqrt(t' D') ............................. {

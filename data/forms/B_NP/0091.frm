% VIII-2 4.5.10.1: the limit of reinforcement LR along the wall of a formed
% head (within the crown of a torispherical head).


 Limit along the head wall (VIII-2 4.5.10.1), no pad:
   LR = min(sqrt(Reff*t), 2*Rn)                                 (4.5.4)
 with a pad:
   LR = min(sqrt((t+te)*(t+Reff)), 2*Rn, Wp+sqrt(Reff*t)) 
 Limit of reinforcement, LR ......................... {
 Room to the knuckle (torispherical head) ............ {

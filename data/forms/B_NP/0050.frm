% Stresses of one pressure column (VIII-2 4.3.10.2), side with + bending.
% Fields: column title (60); stress unit; eight rows of sigma_theta, sigma_s,
% tau, sigma_1, sigma_2, sigma_r, sigma_e and the mark '*' (sigma_e above S);
% the over-stress text (60).



 {
 -----------------------------------------------------------
 Stresses in {
 Comb       s_th      s_s      tau      s_1      s_2      s_r      s_e  *
 1             }        }        }        }        }        }        }  {
 2             }        }        }        }        }        }        }  {
 3             }        }        }        }        }        }        }  {
 4             }        }        }        }        }        }        }  {
 5             }        }        }        }        }        }        }  {
 6             }        }        }        }        }        }        }  {
 7             }        }        }        }        }        }        }  {
 8             }        }        }        }        }        }        }  {

 {
 s_th = P/(E ln(Do/Di)); s_s = (P Di^2/(Do^2-Di^2) + 4F/(pi(Do^2-Di^2))
   + 32 Mb Do/(pi(Do^4-Di^4)))/E; tau = 16 Mt Do/(pi(Do^4-Di^4)); s_r = -P/2;
 s_e = (1/sqrt 2) sqrt((s_1-s_2)^2 + (s_2-s_r)^2 + (s_r-s_1)^2).
